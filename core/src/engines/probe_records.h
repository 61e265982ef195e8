#pragma once

// The bridge records that the probes fill in, as the bridge generates them from its schema.
#include "zt_bridge/core_records.h"
