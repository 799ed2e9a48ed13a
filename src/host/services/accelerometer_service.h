#pragma once
// AccelerometerService: the device's accelerometer through Qt Sensors, where the platform has
// one (on Linux: iio-sensor-proxy on convertible laptops and tablets). Each listener gets a
// sensor of its own, running while its subscription lives.
#include "core/ports.h"

namespace dorvo {

class AccelerometerService : public AccelerometerPort {
 public:
  std::unique_ptr<Running> listen(Listener listener) override;
};

}  // namespace dorvo
