// A zip archive held in memory, read part by part with a bound on the unpacked size: the
// container of XLSX and ODS workbooks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace jadvalon {

class ZipArchive {
 public:
  // Opens the bytes (which must outlive the archive); isOpen() says whether they are a zip.
  explicit ZipArchive(std::string_view bytes);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  bool isOpen() const { return archive_ != nullptr; }
  bool contains(const std::string& name) const;
  // The unpacked bytes of a part; nullopt when it is missing, larger than `limit` or does not
  // unpack (`damaged` is then set for the last two).
  std::optional<std::string> read(const std::string& name, unsigned long long limit,
                                  bool& damaged) const;

 private:
  zip* archive_ = nullptr;
};

// True when the bytes start like a zip archive.
bool looksLikeZip(std::string_view bytes);

}  // namespace jadvalon
