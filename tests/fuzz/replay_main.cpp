// The fuzz targets without libFuzzer: runs the target once on every file of the folders (or on
// the files) given, in name order, so that the corpus and every fixed crash stay a unit test.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "storage/utf8_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool hidden(const std::filesystem::path& path) { return path.filename().string().starts_with("."); }

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path arg = argv[i];
    std::error_code ec;
    if (std::filesystem::is_regular_file(arg, ec)) {
      files.push_back(arg);
    } else if (std::filesystem::is_directory(arg, ec)) {
      std::vector<std::filesystem::path> inFolder;
      for (const auto& entry : std::filesystem::directory_iterator(arg))
        if (entry.is_regular_file() && !hidden(entry.path())) inFolder.push_back(entry.path());
      std::sort(inFolder.begin(), inFolder.end());
      files.insert(files.end(), inFolder.begin(), inFolder.end());
    } else {
      std::fprintf(stderr, "%s: neither a file nor a folder\n", argv[i]);
      return 2;
    }
  }
  // A replay of nothing would pass without testing anything.
  if (files.empty()) {
    std::fprintf(stderr, "usage: %s FILE|FOLDER... (at least one input file)\n", argv[0]);
    return 2;
  }
  for (const auto& file : files) {
    std::fprintf(stderr, "replaying %s\n", jadvalon::utf8FromPath(file).c_str());
    const std::vector<std::uint8_t> bytes = readAll(file);
    // libFuzzer never passes a null pointer, even for an empty input.
    const std::uint8_t none = 0;
    LLVMFuzzerTestOneInput(bytes.empty() ? &none : bytes.data(), bytes.size());
  }
  std::fprintf(stderr, "%zu inputs replayed without a failure\n", files.size());
  return 0;
}
