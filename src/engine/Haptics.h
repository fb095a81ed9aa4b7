#pragma once

namespace engine {

// The device's vibration motor, where the front end has one.
class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual bool Available() const = 0;
  // A short buzz; ignored where there is no motor.
  virtual void Pulse(int milliseconds) = 0;
};

// No motor: the desktop, the runner and the tests.
class NullHaptics final : public Haptics {
 public:
  bool Available() const override { return false; }
  void Pulse(int) override {}
};

}  // namespace engine
