// "hapticfeedback" answers its methods with no value while its element lives; "shakedetector"
// sends "shake" from the accelerometer's samples (a fake fed by the test, on a fake clock),
// starts afresh when a setting changes and stops listening when it goes.
#include "ui/controls/services/shake_detector_control.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

class DeviceFeedbackTest : public UiFixture {
 protected:
  std::optional<std::string> call(const std::string& id, const std::string& method) {
    std::optional<std::string> result = "unanswered";
    backend.methods.at(id)(method, {}, [&](std::optional<std::string> r, std::optional<std::string> error) {
      result = error ? "error " + *error : r;
    });
    return result;
  }
  int shakes() const {
    return int(std::count_if(backend.events.begin(), backend.events.end(),
                             [](const auto& e) { return e.id == "sd" && e.name == "shake" && e.data.empty(); }));
  }
  void shakeAt(int64_t ms) {
    ports.clock.now = ms;
    ports.accelerometer.feed(0, 40, 0);
  }
};

TEST_F(DeviceFeedbackTest, HapticMethodsAreAnsweredWithNullWhileTheControlLives) {
  loadView({R"({"i":"hf","p":"v","t":"hapticfeedback"})"});
  ASSERT_TRUE(backend.methods.count("hf"));
  for (const char* method : {"heavy_impact", "light_impact", "medium_impact", "vibrate", "bounce"})
    EXPECT_EQ(call("hf", method), std::nullopt) << method;
  remove({"hf"});
  EXPECT_FALSE(backend.methods.count("hf")) << "unsubscribed when the element went";
}

TEST_F(DeviceFeedbackTest, ShakesAreSentAndASettingChangeRestartsTheDetector) {
  ports.clock.now = 0;
  loadView({R"({"i":"sd","p":"v","t":"shakedetector","minimumshakecount":"2"})"});
  EXPECT_EQ(ports.accelerometer.listening(), 1u);
  shakeAt(600);
  EXPECT_EQ(shakes(), 0);
  shakeAt(1200);
  EXPECT_EQ(shakes(), 1);
  shakeAt(1500);  // within the slop
  EXPECT_EQ(shakes(), 1);
  // A change elsewhere keeps the detector and its count.
  update("sd", {{"data", "x"}});
  shakeAt(1800);
  EXPECT_EQ(shakes(), 2);
  // Only the threshold changes: a fresh count from now.
  ports.clock.now = 2000;
  update("sd", {{"shakethresholdgravity", "3.0"}});
  EXPECT_EQ(ports.accelerometer.listening(), 1u);
  shakeAt(2600);
  EXPECT_EQ(shakes(), 2) << "the first shake of a fresh count";
  shakeAt(3200);
  EXPECT_EQ(shakes(), 3);
  remove({"sd"});
  EXPECT_EQ(ports.accelerometer.listening(), 0u) << "stopped when the element went";
}

TEST_F(DeviceFeedbackTest, WithoutAnAccelerometerNothingHappens) {
  ports.accelerometer.present = false;
  loadView({R"({"i":"sd","p":"v","t":"shakedetector"})"});
  EXPECT_FALSE(element("sd")->hasFailed());
  EXPECT_FALSE(static_cast<ShakeDetectorControl*>(element("sd")->behaviour())->detector()->listening());
}

}  // namespace
