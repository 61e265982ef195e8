#pragma once

#include <utility>
#include <variant>

namespace zt::bridge {

// The answer of an operation that has an error reply: its result, or the error value
// that travels with reply action 1.
template <class T, class E>
class Outcome {
 public:
  static Outcome success(T value) { return Outcome(std::in_place_index<0>, std::move(value)); }
  static Outcome failure(E error) { return Outcome(std::in_place_index<1>, std::move(error)); }

  bool is_success() const { return state_.index() == 0; }
  const T& value() const { return std::get<0>(state_); }
  const E& error() const { return std::get<1>(state_); }

 private:
  template <std::size_t I, class V>
  Outcome(std::in_place_index_t<I> index, V&& value) : state_(index, std::forward<V>(value)) {}

  std::variant<T, E> state_;
};

}  // namespace zt::bridge
