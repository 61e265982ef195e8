#pragma once

#include "coded_text/coded_failure.h"
#include "zt_bridge/core_records.h"

namespace zt::operations {

// The error record of encrypt_file and decrypt_file.
bridge::EncryptorFailureData to_encryptor_failure(coded_text::CodedFailure failure);

// The failure that stands in for encryption work lost to a join failure.
bridge::EncryptorFailureData task_panicked_failure(const std::string& description);

}  // namespace zt::operations
