// Awaitable tasks. A Task does nothing until it is awaited or given to Lifetime::Run; its waits end in
// the main loop, and it is destroyed with its lifetime wherever it stands.
//
//   Task<> Blink() { Show(); co_await Delay(0.5); Hide(); }
//
// Take arguments by value, and never make a capturing lambda a coroutine: the captures die before it
// ends. g++ 12 destroys a temporary aggregate or capturing lambda inside a co_await expression twice, so
// name such an argument first and await on the next line.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace engine {

class RunningTask;

namespace detail {

struct PromiseBase {
  struct ReturnToCaller {
    std::coroutine_handle<> caller;

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {caller}; }
  void unhandled_exception() { error = std::current_exception(); }

  RunningTask* root = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T result) { value = std::move(result); }
  T Take() { return std::move(*value); }

  std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() const {}
  void Take() const {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (m_Frame) m_Frame.destroy();
  }

  bool await_ready() const noexcept { return false; }

  template <class CallerPromise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<CallerPromise> caller) {
    m_Frame.promise().root = caller.promise().root;
    m_Frame.promise().caller = caller;
    return m_Frame;
  }

  T await_resume() {
    if (m_Frame.promise().error) std::rethrow_exception(m_Frame.promise().error);
    return m_Frame.promise().Take();
  }

 private:
  friend class RunningTask;

  explicit Task(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}

  std::coroutine_handle<promise_type> m_Frame;
};

/// Suspends a task until a test, made once a frame from the next frame on, passes.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> isOver, bool overAlready = false)
      : m_IsOver(std::move(isOver)), m_OverAlready(overAlready) {}

  bool await_ready() const noexcept { return m_OverAlready; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    Park(*frame.promise().root, frame);
  }
  void await_resume() const noexcept {}

 private:
  void Park(RunningTask& root, std::coroutine_handle<> frame);

  std::function<bool()> m_IsOver;
  bool m_OverAlready;
};

Wait NextFrame();
/// Waits in game time.
Wait Delay(double seconds);
Wait DelayRealTime(double seconds);
/// Does not wait when the condition holds already. Pass a named lambda (see above).
Wait WaitUntil(const std::function<bool()>& condition);

}  // namespace engine
