/*
 * Prepares a libjpeg decompressor over bytes in memory; headerRead() tells whether decoding
 * through info() can begin.
 */
#pragma once

#include <cstdio>
#include <vector>

#include <jpeglib.h>

// A JPEG picture in memory opened for decoding, its header read; released at the end.
class JpegReader {
 public:
  // The bytes are not copied, so the vector must outlive the decoding.
  explicit JpegReader(const std::vector<unsigned char>& jpeg) {
    // Set before the create call, which already reports its errors through it.
    m_info.err = jpeg_std_error(&m_errors);
    jpeg_create_decompress(&m_info);
    jpeg_mem_src(&m_info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    m_headerRead = jpeg_read_header(&m_info, TRUE) == JPEG_HEADER_OK;
  }
  ~JpegReader() { jpeg_destroy_decompress(&m_info); }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  bool headerRead() const { return m_headerRead; }
  jpeg_decompress_struct& info() { return m_info; }
  const jpeg_error_mgr& errors() const { return m_errors; }

 private:
  jpeg_decompress_struct m_info{};
  jpeg_error_mgr m_errors{};
  bool m_headerRead = false;
};
