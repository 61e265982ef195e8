#pragma once

// Operations that wait for the output of a user-interface callback register here under a
// call id; core_deliver_output hands them the encoded output. No operation of this core
// waits for one yet, so a delivered buffer is normally just freed.

#include <cstdint>
#include <functional>
#include <vector>

namespace zt::bridge {

using CallbackOutputHandler = std::function<void(std::vector<std::uint8_t> output)>;

void await_callback_output(std::int32_t callId, CallbackOutputHandler handler);

// Takes over the buffer in every case.
void deliver_callback_output(std::int32_t callId, std::uint8_t* buffer, std::int32_t capacity,
                             std::int32_t length);

}  // namespace zt::bridge
