// Switching stacks, with the address sanitizer told of each switch.
#include "tests/support/fibers.h"

#include <ucontext.h>

#include <exception>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace kalvo {
namespace {

// 2 << 20 is 2 * 1,048,576 bytes, so each action gets 2 MiB of stack.
constexpr std::size_t kStackSize = 2 << 20;

struct Stack {
  const void* bottom = nullptr;
  std::size_t size = 0;
};

void BeginSwitch([[maybe_unused]] void** saved, [[maybe_unused]] Stack to) {
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_start_switch_fiber(saved, to.bottom, to.size);
#endif
}

// Returns the stack that was left.
Stack EndSwitch([[maybe_unused]] void* saved) {
  Stack from;
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_finish_switch_fiber(saved, &from.bottom, &from.size);
#endif
  return from;
}

Stack Switch(ucontext_t& from, const ucontext_t& to, Stack to_stack) {
  void* saved = nullptr;
  BeginSwitch(&saved, to_stack);
  swapcontext(&from, &to);
  return EndSwitch(saved);
}

}  // namespace

struct Fibers::Fiber {
  static void Main(Fiber* fiber) {
    // A first entry has no saved sanitizer state to restore, hence the null. The stack just left
    // is kept, because the switch back must name its bounds.
    fiber->caller_stack = EndSwitch(nullptr);
    try {
      fiber->action();
    } catch (...) {
      // An exception cannot unwind from this stack into the caller's, so it is carried over in the
      // fiber and rethrown by Enter.
      fiber->error = std::current_exception();
    }
    fiber->ended = true;
    // Null tells the sanitizer that this stack is left for good, so it can drop what it tracks for
    // it.
    BeginSwitch(nullptr, fiber->caller_stack);
    setcontext(&fiber->caller);
  }

  std::function<void()> action;
  std::function<bool()> ready;  // Set while it waits.
  std::unique_ptr<char[]> memory{new char[kStackSize]};
  ucontext_t context{};
  ucontext_t caller{};
  Stack caller_stack;
  std::exception_ptr error;
  bool ended = false;
};

Fibers::Fibers() = default;
Fibers::~Fibers() = default;

void Fibers::Run(std::function<void()> action) {
  // The fiber is held by pointer so that its address stays valid when a nested Run makes the
  // vector grow.
  Fiber* fiber = stack_.emplace_back(new Fiber{std::move(action)}).get();
  getcontext(&fiber->context);
  fiber->context.uc_stack = {.ss_sp = fiber->memory.get(), .ss_size = kStackSize};
  makecontext(&fiber->context, reinterpret_cast<void (*)()>(&Fiber::Main), 1, fiber);
  Enter();
}

void Fibers::Enter() {
  Fiber& fiber = *stack_.back();
  // An empty `ready` marks the action as running, which is what Wait checks for.
  fiber.ready = nullptr;
  Switch(fiber.caller, fiber.context, {fiber.memory.get(), kStackSize});
  if (!fiber.ended) return;
  // The error is copied first, since pop_back frees the fiber along with its stack.
  const std::exception_ptr error = fiber.error;
  stack_.pop_back();
  if (error) std::rethrow_exception(error);
}

void Fibers::Wait(std::function<bool()> ready) {
  if (stack_.empty() || stack_.back()->ready)
    throw std::logic_error("a modal window was opened outside Driver::Do");
  Fiber& fiber = *stack_.back();
  fiber.ready = std::move(ready);
  // The action may be resumed from another stack than the one it left, so the caller's bounds are
  // taken anew.
  fiber.caller_stack = Switch(fiber.context, fiber.caller, fiber.caller_stack);
}

// An outer action stays set aside while an inner one waits, even if its own condition holds. The
// loop goes on after an action ends or waits again on a condition already met.
void Fibers::ResumeReady() {
  while (!stack_.empty() && stack_.back()->ready()) Enter();
}

}  // namespace kalvo
