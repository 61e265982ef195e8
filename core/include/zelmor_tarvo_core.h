/*
 * libzelmor_tarvo_core: the entries that the user interface calls.
 *
 * Calls. The client writes an operation's parameters (wire encoding, in the order of the
 * operation table in bridge/bridge.schema) into a block obtained from core_buffer_new /
 * core_buffer_resize and hands it, with the operation's id, to core_dispatch_sync (the
 * twelve synchronous operations) or core_dispatch_async (all others). From that moment
 * the block belongs to the core, whatever happens. An id of the wrong kind, or one that
 * names no operation, is a broken contract: the core prints an internal-error report and
 * aborts the process.
 *
 * Replies. Every reply starts with its action byte: 0 success (the result follows),
 * 1 error (the operation's error value follows), 2 close stream, 3 panic (one text).
 * A synchronous reply is core memory that the client decodes in place and returns with
 * core_free_sync_reply. Asynchronous replies and stream items are posted to the client's
 * ports through the posting function handed over with core_store_post_function.
 *
 * Messaging contract (the client's runtime implements it):
 *  - A port is a signed 64-bit number chosen by the client.
 *  - The posting function may be called from any thread at any time. It returns true
 *    when the port accepted the message and false when it did not (port closed, runtime
 *    gone). Messages accepted for one port must be delivered in the order they were
 *    posted.
 *  - The zt_message passed to it lives only for the duration of the call; the client
 *    copies the fields it needs. When it accepts the message it owns the bytes: it reads
 *    them in place and calls `finalizer(owner)` exactly once when it drops the message
 *    (after delivery, or when the port closes before delivery). When it refuses the
 *    message it must not call the finaliser; the core frees the bytes itself.
 *  - A message of zero length carries no finaliser (data, owner and finalizer are NULL).
 *  - core_shutdown_callback returns a function that the runtime calls once when it shuts
 *    down (argument ignored, may be NULL). Each call of core_shutdown_callback counts one
 *    registration; when every registration has been called back, the core stops
 *    delivering: later replies are accepted and freed without reaching the client.
 */
#ifndef ZELMOR_TARVO_CORE_H
#define ZELMOR_TARVO_CORE_H

#include <stdbool.h>
#include <stdint.h>

#if defined(__GNUC__)
#define ZT_CORE_EXPORT __attribute__((visibility("default")))
#else
#define ZT_CORE_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A byte-array message pointing into the core's memory. */
typedef void (*zt_finalizer)(void* owner);
typedef struct zt_message {
  const uint8_t* data;
  int32_t length;
  void* owner;            /* handed to the finaliser */
  zt_finalizer finalizer; /* core_free_posted_buffer for every non-empty message */
} zt_message;

/* Posts a message to a port; true when the port accepted it. */
typedef bool (*zt_post_fn)(int64_t port, zt_message* message);

/* The messaging table handed over with core_init_messaging. */
#define ZT_MESSAGING_API_VERSION 1
typedef struct zt_messaging_api {
  uint32_t version; /* ZT_MESSAGING_API_VERSION */
  uint32_t size;    /* sizeof(zt_messaging_api) as the client knows it */
  zt_post_fn post;  /* the posting function; may be NULL when it is handed over with
                       core_store_post_function */
} zt_messaging_api;

/* Status values of core_init_messaging. */
#define ZT_MESSAGING_OK 0
#define ZT_MESSAGING_NO_TABLE 1
#define ZT_MESSAGING_VERSION_MISMATCH 2

typedef void (*zt_shutdown_fn)(void* unused);

/* The reply of a synchronous call: reply bytes in the core's memory. */
typedef struct zt_sync_reply {
  uint8_t* data;
  int32_t length;
} zt_sync_reply;

/* Hash of the operation table and the wire layouts; equals the client's copy when both
 * sides were generated from the same schema. */
ZT_CORE_EXPORT int32_t core_content_hash(void);

/* Starts an asynchronous or streaming operation; its reply is posted to reply_port. */
ZT_CORE_EXPORT void core_dispatch_async(int32_t function_id, int64_t reply_port, uint8_t* buffer,
                                        int32_t capacity, int32_t length);

/* Runs a synchronous operation on the calling thread and returns its reply. */
ZT_CORE_EXPORT zt_sync_reply core_dispatch_sync(int32_t function_id, uint8_t* buffer,
                                                int32_t capacity, int32_t length);

/* Hands the encoded output of a user-interface callback to the operation waiting under
 * call_id; with none waiting the buffer is freed. No operation of this core waits. */
ZT_CORE_EXPORT void core_deliver_output(int32_t call_id, uint8_t* buffer, int32_t capacity,
                                        int32_t length);

/* Argument buffers: zero-filled blocks in the core's memory. */
ZT_CORE_EXPORT uint8_t* core_buffer_new(int32_t length);
ZT_CORE_EXPORT uint8_t* core_buffer_resize(uint8_t* buffer, int32_t old_length, int32_t new_length);
ZT_CORE_EXPORT void core_buffer_free(uint8_t* buffer, int32_t length);

/* Releases the reply of core_dispatch_sync once it has been decoded. */
ZT_CORE_EXPORT void core_free_sync_reply(uint8_t* data, int32_t length);

/* Stores the posting function used for every asynchronous reply and stream item. */
ZT_CORE_EXPORT void core_store_post_function(zt_post_fn post);

/* Binds the core to the client's messaging table; returns a ZT_MESSAGING_ status. */
ZT_CORE_EXPORT intptr_t core_init_messaging(const zt_messaging_api* api);

/* Registers one shutdown callback (see the messaging contract above). */
ZT_CORE_EXPORT zt_shutdown_fn core_shutdown_callback(void);

/* The finaliser of every posted message: frees the bytes whose block is `owner`. */
ZT_CORE_EXPORT void core_free_posted_buffer(void* owner);

#ifdef __cplusplus
}
#endif

#endif /* ZELMOR_TARVO_CORE_H */
