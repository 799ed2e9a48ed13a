/*
 * Each struct is one kind of store action. It holds either a decoded protocol payload or a few
 * fields of its own. Action is the variant over all nineteen of them, and appReducer picks the
 * matching reduce overload by the alternative's type.
 */
#pragma once
// The closed set of actions dispatched to the store. The session object that some actions
// carry elsewhere is reached through the store's ports instead.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/model/page_media.h"
#include "core/protocol/message.h"

namespace dorvo {

// When pageUri is absent the reducer keeps the state's earlier page URI, while assetsDir always
// replaces the old one.
struct PageLoadAction { std::optional<std::string> pageUri; std::string assetsDir; };
// The reducer stores delayMs as the state's reconnectDelayMs, sets loading and clears any error.
struct PageReconnectingAction { int64_t delayMs = 0; };
struct RegisterWebClientAction { RegisterWebClientResponse payload; };
struct SessionCrashedAction { SessionCrashedPayload payload; };
struct AppBecomeActiveAction {};
struct AppBecomeInactiveAction {};
struct InvokeMethodAction { InvokeMethodPayload payload; };
struct AddPageControlsAction { AddPageControlsPayload payload; };
struct ReplacePageControlsAction { ReplacePageControlsPayload payload; };
struct PageControlsBatchAction { PageControlsBatchPayload payload; };
struct AppendControlPropsAction { AppendControlPropsPayload payload; };
struct UpdateControlPropsAction { UpdateControlPropsPayload payload; };
struct CleanControlAction { CleanControlPayload payload; };
struct RemoveControlAction { RemoveControlPayload payload; };
struct SetPageRouteAction { std::string route; };
// When windowMedia is present, its eight window entries join the width and height in the report
// sent to the server.
struct PageSizeChangeAction { PageSize size; std::optional<WindowMediaData> windowMedia; };
struct PageBrightnessChangeAction { Brightness brightness = Brightness::Light; };
struct PageMediaChangeAction { PageMediaData media; };
// eventName becomes the data of the page's "window_event" event.
struct WindowEventAction { std::string eventName; WindowMediaData windowMedia; };

using Action = std::variant<PageLoadAction, PageReconnectingAction, RegisterWebClientAction, SessionCrashedAction,
                            AppBecomeActiveAction, AppBecomeInactiveAction, InvokeMethodAction, AddPageControlsAction,
                            ReplacePageControlsAction, PageControlsBatchAction, AppendControlPropsAction,
                            UpdateControlPropsAction, CleanControlAction, RemoveControlAction, SetPageRouteAction,
                            PageSizeChangeAction, PageBrightnessChangeAction, PageMediaChangeAction,
                            WindowEventAction>;

}  // namespace dorvo
