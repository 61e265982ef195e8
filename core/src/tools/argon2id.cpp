#include "tools/argon2id.h"

#include <openssl/crypto.h>
#include <sys/mman.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "tools/blake2b.h"

namespace zt::tools::argon2 {
namespace {

static_assert(std::endian::native == std::endian::little,
              "blocks are stored as they lie in memory");

constexpr std::uint32_t kVersion = 0x13;
constexpr std::uint32_t kTypeId = 2;  // Argon2id
constexpr std::uint32_t kSlices = 4;
constexpr std::uint32_t kAddressesPerBlock = 128;
constexpr std::size_t kPrehashSize = 64;
constexpr std::size_t kHugePage = 2 * 1024 * 1024;
constexpr std::size_t kSmallPage = 4096;

bool valid(const Argon2idInput& input, std::size_t outSize) {
  constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();
  return outSize >= 4 && outSize <= kMax32 && input.password.size() <= kMax32 &&
         input.salt.size() >= 8 && input.salt.size() <= kMax32 && input.secret.size() <= kMax32 &&
         input.associatedData.size() <= kMax32 && input.passes >= 1 && input.lanes >= 1 &&
         input.lanes <= 0xFFFFFF && input.memoryKiB >= 8ULL * input.lanes;
}

// The memory of one derivation; wiped before it is given back.
class BlockMemory {
 public:
  explicit BlockMemory(std::size_t count) : bytes_(count * sizeof(Block)) {
    const std::size_t rounded = (bytes_ + kHugePage - 1) / kHugePage * kHugePage;
    blocks_ = static_cast<Block*>(std::aligned_alloc(kHugePage, rounded));
    if (!blocks_) return;
    // Huge pages spare tens of thousands of page faults and TLB misses on random block reads.
    ::madvise(blocks_, rounded, MADV_HUGEPAGE);
    fault_in(rounded);
  }
  ~BlockMemory() {
    if (!blocks_) return;
    OPENSSL_cleanse(blocks_, bytes_);
    std::free(blocks_);
  }
  BlockMemory(const BlockMemory&) = delete;
  BlockMemory& operator=(const BlockMemory&) = delete;

  Block* data() const { return blocks_; }

 private:
  // The kernel clears every fresh page on its first touch, which in a virtual machine can
  // cost more than the whole first pass; spread over several threads it costs a fraction.
  void fault_in(std::size_t rounded) {
    auto* bytes = reinterpret_cast<unsigned char*>(blocks_);
    tbb::parallel_for(std::size_t{0}, rounded / kHugePage, [bytes](std::size_t page) {
      for (std::size_t offset = 0; offset < kHugePage; offset += kSmallPage) {
        bytes[page * kHugePage + offset] = 0;
      }
    });
  }

  std::size_t bytes_;
  Block* blocks_ = nullptr;
};

void update_sized(Blake2b& hash, std::span<const unsigned char> bytes) {
  hash.update_le32(static_cast<std::uint32_t>(bytes.size()));
  hash.update(bytes);
}

std::array<unsigned char, kPrehashSize> prehash(const Argon2idInput& input, std::size_t outSize) {
  Blake2b hash(kPrehashSize);
  for (const std::uint32_t value : {input.lanes, static_cast<std::uint32_t>(outSize),
                                    input.memoryKiB, input.passes, kVersion, kTypeId}) {
    hash.update_le32(value);
  }
  update_sized(hash, input.password);
  update_sized(hash, input.salt);
  update_sized(hash, input.secret);
  update_sized(hash, input.associatedData);
  std::array<unsigned char, kPrehashSize> digest{};
  hash.finish(digest.data());
  return digest;
}

class Filler {
 public:
  Filler(const Argon2idInput& input, BlockFill fill, Block* memory)
      : fill_(fill),
        memory_(memory),
        passes_(input.passes),
        lanes_(input.lanes),
        segmentLength_(segment_length(input)),
        laneLength_(segmentLength_ * kSlices) {}

  // The memory is rounded down to whole segments, with at least two blocks per segment.
  static std::uint32_t segment_length(const Argon2idInput& input) {
    return std::max(input.memoryKiB, 2 * kSlices * input.lanes) / (kSlices * input.lanes);
  }
  static std::size_t block_count(const Argon2idInput& input) {
    return std::size_t{segment_length(input)} * kSlices * input.lanes;
  }
  std::uint32_t block_count() const { return laneLength_ * lanes_; }

  void first_blocks(const std::array<unsigned char, kPrehashSize>& prehash) {
    std::array<unsigned char, kPrehashSize + 8> seed{};
    std::memcpy(seed.data(), prehash.data(), prehash.size());
    for (std::uint32_t lane = 0; lane < lanes_; ++lane) {
      for (std::uint32_t index = 0; index < 2; ++index) {
        store_le32(seed.data() + kPrehashSize, index);
        store_le32(seed.data() + kPrehashSize + 4, lane);
        Block& block = memory_[lane * laneLength_ + index];
        blake2b_long({reinterpret_cast<unsigned char*>(block.words), sizeof(Block)}, seed);
      }
    }
    OPENSSL_cleanse(seed.data(), seed.size());
  }

  void fill_all() {
    for (std::uint32_t pass = 0; pass < passes_; ++pass) {
      for (std::uint32_t slice = 0; slice < kSlices; ++slice) {
        // The segments of one slice are independent; filling them one after another gives
        // the same memory as filling them in parallel.
        for (std::uint32_t lane = 0; lane < lanes_; ++lane) fill_segment(pass, slice, lane);
      }
    }
  }

  // The last blocks of all lanes, XORed together.
  Block last_column() const {
    Block result = memory_[laneLength_ - 1];
    for (std::uint32_t lane = 1; lane < lanes_; ++lane) {
      const Block& last = memory_[lane * laneLength_ + laneLength_ - 1];
      for (int i = 0; i < 128; ++i) result.words[i] ^= last.words[i];
    }
    return result;
  }

 private:
  static void store_le32(unsigned char* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
  }

  // The addresses of the data-independent part: G(0, G(0, counter block)).
  struct Addresses {
    Block input{};
    Block output{};
    void next(BlockFill fill) {
      static const Block kZero{};
      ++input.words[6];
      fill(kZero, input, output, false);
      fill(kZero, output, output, false);
    }
  };

  std::uint32_t reference_index(std::uint32_t pass, std::uint32_t slice, std::uint32_t index,
                                std::uint32_t random, bool sameLane) const {
    std::uint32_t area = 0;
    if (pass == 0) {
      area = slice * segmentLength_;
    } else {
      area = laneLength_ - segmentLength_;
    }
    if (sameLane) {
      area += index - 1;
    } else if (index == 0) {
      area -= 1;
    }
    std::uint64_t relative = random;
    relative = relative * relative >> 32;
    relative = area - 1 - (area * relative >> 32);
    const std::uint32_t start =
        pass != 0 && slice != kSlices - 1 ? (slice + 1) * segmentLength_ : 0;
    return static_cast<std::uint32_t>((start + relative) % laneLength_);
  }

  void fill_segment(std::uint32_t pass, std::uint32_t slice, std::uint32_t lane) {
    const bool independent = pass == 0 && slice < kSlices / 2;
    Addresses addresses;
    if (independent) {
      const std::uint64_t counters[] = {pass, lane, slice, block_count(), passes_, kTypeId};
      std::copy(std::begin(counters), std::end(counters), addresses.input.words);
    }
    const std::uint32_t start = pass == 0 && slice == 0 ? 2 : 0;
    if (independent && start != 0) addresses.next(fill_);
    Block* const laneStart = memory_ + static_cast<std::size_t>(lane) * laneLength_;
    for (std::uint32_t index = start; index < segmentLength_; ++index) {
      const std::uint32_t current = slice * segmentLength_ + index;
      const std::uint32_t previous = current == 0 ? laneLength_ - 1 : current - 1;
      std::uint64_t random = 0;
      if (independent) {
        if (index % kAddressesPerBlock == 0) addresses.next(fill_);
        random = addresses.output.words[index % kAddressesPerBlock];
      } else {
        random = laneStart[previous].words[0];
      }
      std::uint32_t refLane = static_cast<std::uint32_t>((random >> 32) % lanes_);
      if (pass == 0 && slice == 0) refLane = lane;
      const std::uint32_t refIndex =
          reference_index(pass, slice, index, static_cast<std::uint32_t>(random), refLane == lane);
      const Block& ref = memory_[static_cast<std::size_t>(refLane) * laneLength_ + refIndex];
      fill_(laneStart[previous], ref, laneStart[current], pass != 0);
    }
  }

  BlockFill fill_;
  Block* memory_;
  std::uint32_t passes_;
  std::uint32_t lanes_;
  std::uint32_t segmentLength_;
  std::uint32_t laneLength_;
};

}  // namespace

std::vector<BlockFill> available_block_fills() {
  std::vector<BlockFill> fills;
#if defined(__x86_64__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) fills.push_back(fill_block_avx2);
  if (__builtin_cpu_supports("ssse3")) fills.push_back(fill_block_ssse3);
#endif
  return fills;
}

bool argon2id(const Argon2idInput& input, BlockFill fill, std::span<unsigned char> out) {
  if (!valid(input, out.size())) return false;
  BlockMemory memory(Filler::block_count(input));
  if (!memory.data()) return false;
  Filler filler(input, fill, memory.data());
  auto seed = prehash(input, out.size());
  filler.first_blocks(seed);
  OPENSSL_cleanse(seed.data(), seed.size());
  filler.fill_all();
  Block last = filler.last_column();
  blake2b_long(out, {reinterpret_cast<const unsigned char*>(last.words), sizeof(Block)});
  OPENSSL_cleanse(last.words, sizeof last.words);
  return true;
}

}  // namespace zt::tools::argon2
