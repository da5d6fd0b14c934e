// The last resort against machine faults: bad accesses, stack overflow and the like. An input that
// gets this far is a bug. Only the shipped library has a real guard, so that it hides nothing from
// tests and sanitizers.
#pragma once

namespace zq {

// Refers to something callable that outlives it.
class GuardedAction {
 public:
  template <class Callable>
  explicit GuardedAction(const Callable& callable)
      : m_callable(&callable),
        m_invoke([](const void* target) { (*static_cast<const Callable*>(target))(); }) {}

  void operator()() const { m_invoke(m_callable); }

 private:
  const void* m_callable = nullptr;
  void (*m_invoke)(const void*) = nullptr;
};

enum class FaultRecovery {
  // Destructors run as for an exception. Where that cannot be done, the rest is abandoned.
  Unwind,
  // What the action holds is lost. For the host's code, which is not built to be unwound.
  Abandon,
};

// False when a machine fault on this thread ended the action; its exceptions pass through. Guards
// nest, and the faults of other threads stay the host's.
bool RunGuarded(GuardedAction action, FaultRecovery recovery);

}  // namespace zq
