#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Orders rows by byte-string keys: keys compare as unsigned bytes, a key that
// is a prefix of another comes first, and rows with equal keys keep their
// order. The keys are built once per row, on several threads for long lists,
// so `appendKey` is called concurrently for different rows and must only read
// shared data. With `firstOfEqual`, only the first row of each set of equal
// keys is listed.
std::vector<uint32_t> OrderByByteKeys(size_t rowCount,
                                      const std::function<void(size_t row, std::string& key)>& appendKey,
                                      bool firstOfEqual = false);
