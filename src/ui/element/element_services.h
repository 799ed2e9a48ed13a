#pragma once
// ElementServices: what the element tree offers the behaviours of its elements, and nothing more
// (behaviours never reach into the tree or the store).
#include <string>

#include "core/control_backend.h"
#include "core/model/app_state.h"
#include "core/model/target_platform.h"
#include "ui/element/app_context.h"

namespace dorvo {

class Element;
class ItemFactory;
class SurfaceStack;

class ElementServices {
 public:
  virtual ~ElementServices() = default;
  // The state being applied (page arguments, assets folder, page size; children for childIds).
  virtual const AppState& state() const = 0;
  // Events, write-back and method subscriptions to the server.
  virtual DorvoControlBackend& backend() const = 0;
  virtual ItemFactory& items() const = 0;
  virtual UrlLauncherPort* urlLauncher() const = 0;
  // The device's accelerometer and the file uploader; null where there is none.
  virtual AccelerometerPort* accelerometer() const = 0;
  virtual FileUploadPort* fileUpload() const = 0;
  // The clock the application runs on.
  virtual ClockPort& clock() const = 0;
  // The element registered under a "key" (scroll to a keyed control).
  virtual Element* elementForKey(const std::string& key) const = 0;
  // The page's platform (its "platform" property, else the host's).
  virtual TargetPlatform platform() const = 0;
  // The application the tree mirrors (loading overlay, inherited theme mode, nesting).
  virtual const AppContext& app() const = 0;
  // Reconciles the children of `element` again with what its behaviour's childIds lists now.
  // For a behaviour whose listing changes without a change in the store: a lazy list whose
  // window of mounted rows moved with its viewport.
  virtual void relistChildren(Element& element) = 0;
  // The page's transient surfaces (dialogs, sheets, snack bars, banners).
  virtual SurfaceStack& surfaces() const = 0;
};

}  // namespace dorvo
