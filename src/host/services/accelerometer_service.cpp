#include "host/services/accelerometer_service.h"

#include <QAccelerometer>
#include <QAccelerometerReading>

namespace dorvo {
namespace {

class Listening : public Running {
 public:
  explicit Listening(QAccelerometer* sensor) : sensor_(sensor) {}
  ~Listening() override { delete sensor_; }

 private:
  QAccelerometer* sensor_;
};

}  // namespace

std::unique_ptr<Running> AccelerometerService::listen(Listener listener) {
  // Asking a sensor without a backend to connect only warns: see first whether there is one.
  if (QSensor::sensorsForType(QAccelerometer::sensorType).isEmpty()) return nullptr;
  auto* sensor = new QAccelerometer;
  // Gravity included: a device at rest reads 1 g, well below a shake's threshold.
  sensor->setAccelerationMode(QAccelerometer::Combined);
  if (!sensor->connectToBackend()) {
    delete sensor;
    return nullptr;
  }
  QObject::connect(sensor, &QSensor::readingChanged, sensor, [sensor, listener = std::move(listener)] {
    if (const QAccelerometerReading* r = sensor->reading()) listener(r->x(), r->y(), r->z());
  });
  sensor->start();
  return std::make_unique<Listening>(sensor);
}

}  // namespace dorvo
