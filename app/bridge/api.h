#pragma once

// The client functions: one per core operation that the user interface uses, and the
// only way pages and services reach the core. Generated from bridge/bridge.schema (the
// operation's name in camelCase, its parameters in wire order less the fixed ones); each
// calls the method of the same name of the installed CoreLibApi. Each checks first that
// the bridge is initialised (BridgeStateError otherwise, before anything is sent).
// Synchronous operations return the value; asynchronous ones a future completed on the
// event loop; streaming ones the stream of progress records, whose last record carries
// the result (see BridgeService for the drained form). Errors: CorePanic,
// BridgeReplyError, the decoding's WireFormatError, and the operation's own error value
// (EncryptorFailureData for encryptFile and decryptFile, MissingToolData for dnsLookup,
// runTraceroute and getActiveConnections, CoreTextError for setAppDataDir, CoreException in
// a stream).

#include "zt_bridge/client_api.h"
