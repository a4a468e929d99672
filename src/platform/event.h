#pragma once
// Ordered subscriber lists. A subscription is identified by its (target, operation) pair so that
// one of two identical subscriptions can be removed; one-shot subscribers remove themselves.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sf {

template <typename... Args> class Event {
public:
  using Handler = std::function<void(Args...)>;

  // `operation` names what the target does on this event; it is the key for Unsubscribe.
  void Subscribe(const void *target, std::string operation, Handler handler) {
    Add(target, std::move(operation), std::move(handler), false);
  }
  void SubscribeOnce(const void *target, std::string operation, Handler handler) {
    Add(target, std::move(operation), std::move(handler), true);
  }

  // Member-function form: the member pointer itself is the operation.
  template <typename T> void Subscribe(T *target, void (T::*method)(Args...)) {
    Add(target, MethodKey(method), [target, method](Args... args) { (target->*method)(args...); }, false);
  }
  template <typename T> void SubscribeOnce(T *target, void (T::*method)(Args...)) {
    Add(target, MethodKey(method), [target, method](Args... args) { (target->*method)(args...); }, true);
  }
  template <typename T> void Unsubscribe(T *target, void (T::*method)(Args...)) {
    Unsubscribe(target, MethodKey(method));
  }

  // Removes the first subscription with this (target, operation) pair only.
  void Unsubscribe(const void *target, const std::string &operation) {
    const auto it = std::find_if(subscribers.begin(), subscribers.end(), [&](const auto &s) {
      return !s->removed && s->target == target && s->operation == operation;
    });
    if (it != subscribers.end()) {
      (*it)->removed = true;
      subscribers.erase(it);
    }
  }

  // Removes every subscription of a target, for objects that go away.
  void UnsubscribeAll(const void *target) {
    for (auto &s : subscribers) {
      if (s->target == target) {
        s->removed = true;
      }
    }
    std::erase_if(subscribers, [](const auto &s) { return s->removed; });
  }

  void Clear() {
    for (auto &s : subscribers) {
      s->removed = true;
    }
    subscribers.clear();
  }

  // Runs the subscribers present when raising began, in subscription order; one removed by an
  // earlier subscriber during the raise is skipped.
  void Raise(Args... args) {
    if (subscribers.empty()) {
      return;
    }
    const auto snapshot = subscribers;
    for (const auto &s : snapshot) {
      if (s->removed) {
        continue;
      }
      if (s->once) {
        Unsubscribe(s->target, s->operation);
      }
      s->handler(args...);
    }
  }

  size_t Count() const { return subscribers.size(); }
  bool Empty() const { return subscribers.empty(); }

private:
  struct Subscriber {
    const void *target;
    std::string operation;
    Handler handler;
    bool once;
    bool removed = false;
  };

  template <typename M> static std::string MethodKey(M method) {
    std::string key(sizeof(method), '\0');
    std::memcpy(key.data(), &method, sizeof(method));
    return "method:" + key;
  }

  void Add(const void *target, std::string operation, Handler handler, bool once) {
    subscribers.push_back(std::make_shared<Subscriber>(
        Subscriber{target, std::move(operation), std::move(handler), once}));
  }

  std::vector<std::shared_ptr<Subscriber>> subscribers;
};

} // namespace sf
