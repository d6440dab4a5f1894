// What the fuzz targets share: a check that aborts, a scratch folder of the process, the shipped
// texts, and the round trip every image that was read must survive.
//
// FUZZ_CHECK aborts so that libFuzzer and the replay test both see a broken property as a failure.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "i18n/language_files.h"
#include "i18n/language_table.h"
#include "model/image.h"
#include "storage/stored_image.h"
#include "test_platform.h"

#ifndef JADVALON_SOURCE_DATA_DIR
#error "JADVALON_SOURCE_DATA_DIR must name the data folder of the source tree"
#endif

// A broken property is a finding like a crash: abort, with the condition and where it failed.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

namespace jadvalon::fuzz {

inline std::span<const std::uint8_t> bytesOf(const std::uint8_t* data, std::size_t size) {
  return {data, size};
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process for the files a target has to write, removed when the process ends
// normally (a crash leaves it; it is named after the process, so nothing else reuses it). A
// memory-backed folder where there is one: every write of the program syncs to the disk.
class ScratchFolder {
 public:
  static const std::filesystem::path& path() {
    static const ScratchFolder folder;
    return folder.path_;
  }

 private:
  ScratchFolder() {
    std::error_code ec;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
    path_ = base / ("jadvalon-fuzz-" + std::to_string(testing::processId()));
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FUZZ_CHECK(out.good());
}

inline std::filesystem::path sourceLanguages() {
  return std::filesystem::path(JADVALON_SOURCE_DATA_DIR) / "sozlash" / "til";
}

// The shipped Uzbek texts with the English fallback, as the program has them after its start:
// reports and messages then carry real captions and the day names of a language.
inline const LanguageTable& shippedTexts() {
  static const LanguageTable table = [] {
    LanguageTable t;
    const LanguageLoad load = LanguageFiles(sourceLanguages()).load(1, t);
    FUZZ_CHECK(load.ok);
    return t;
  }();
  return table;
}

// A stored image must read back as the very bytes it was made from, in either form: what the
// program saves, it opens again. A target that stores a megabyte on every run checks one form.
inline void checkStoredRoundTrip(const TLoyiha& image,
                                 std::initializer_list<StoredForm> forms = {
                                     StoredForm::Plain, StoredForm::ProjectFile}) {
  for (const StoredForm form : forms) {
    const std::vector<std::uint8_t> stored = encodeImage(image, form);
    FUZZ_CHECK(!stored.empty());
    FUZZ_CHECK(detectForm(stored) == form);
    const ReadResult again = decodeImage(stored, form);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(std::memcmp(again.image.get(), &image, kImageSize) == 0);
  }
}

}  // namespace jadvalon::fuzz
