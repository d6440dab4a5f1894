// Reading workbook parts with libzip from a memory buffer.
#include "import/zip_archive.h"

#include <zip.h>

namespace jadvalon {

ZipArchive::ZipArchive(std::string_view bytes) {
  if (bytes.empty()) return;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source) {
    archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive_) {
      // A damaged central directory can still be read entry by entry by some programs, but a
      // workbook whose directory does not agree with its entries is not trusted here.
      zip_source_free(source);
    }
  }
  zip_error_fini(&error);
}

ZipArchive::~ZipArchive() {
  if (archive_) zip_discard(archive_);
}

bool ZipArchive::contains(const std::string& name) const {
  return archive_ && zip_name_locate(archive_, name.c_str(), ZIP_FL_NOCASE) >= 0;
}

std::optional<std::string> ZipArchive::read(const std::string& name, unsigned long long limit,
                                            bool& damaged) const {
  if (!archive_) return std::nullopt;
  const zip_int64_t index = zip_name_locate(archive_, name.c_str(), ZIP_FL_NOCASE);
  if (index < 0) return std::nullopt;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
      !(stat.valid & ZIP_STAT_SIZE) || stat.size > limit) {
    damaged = true;
    return std::nullopt;
  }
  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
  if (!file) {
    damaged = true;
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(stat.size), '\0');
  zip_uint64_t done = 0;
  while (done < stat.size) {
    const zip_int64_t got = zip_fread(file, bytes.data() + done, stat.size - done);
    if (got <= 0) break;
    done += static_cast<zip_uint64_t>(got);
  }
  // The stated size is not trusted beyond the bound: a part that unpacks to more or less than
  // its directory says is damaged.
  char extra = 0;
  const bool longer = zip_fread(file, &extra, 1) > 0;
  zip_fclose(file);
  if (done != stat.size || longer) {
    damaged = true;
    return std::nullopt;
  }
  return bytes;
}

bool looksLikeZip(std::string_view bytes) {
  return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' &&
         ((bytes[2] == 3 && bytes[3] == 4) || (bytes[2] == 5 && bytes[3] == 6));
}

}  // namespace jadvalon
