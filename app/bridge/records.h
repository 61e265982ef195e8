#pragma once

// The records that cross the bridge, under the names the pages use (every record of
// bridge/bridge.schema, in namespace zt::app). They are immutable values: built from all
// their fields in wire order, read through getters named after the fields; equality and
// hash cover every field, list fields by identity. u64 fields are exact; a reader that
// computes with signed numbers (sums, sizes and dates handed to QML) converts them with
// saturatedToSigned, a count for a plural text with saturatedToInt.

#include "zt_bridge/app_records.h"
