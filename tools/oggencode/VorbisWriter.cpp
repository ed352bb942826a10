#include "tools/oggencode/VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace oggencode {
namespace {

// A fixed serial number keeps the output the same from build to build.
constexpr int kStreamSerial = 0x5175696c;
constexpr size_t kFramesPerWrite = 4096;

// The libvorbis state of one encode, cleared in the reverse order of its set-up.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  bool dspReady = false;
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (dspReady) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

void WritePage(std::ofstream& out, const ogg_page& page) {
  out.write(reinterpret_cast<const char*>(page.header), page.header_len);
  out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Hands every finished block to the stream and writes the pages that filled up.
void Drain(Encoder& e, std::ofstream& out) {
  while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
    vorbis_analysis(&e.block, nullptr);
    vorbis_bitrate_addblock(&e.block);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
      ogg_stream_packetin(&e.stream, &packet);
      ogg_page page;
      while (ogg_stream_pageout(&e.stream, &page) != 0) WritePage(out, page);
    }
  }
}

}  // namespace

bool WriteVorbis(const std::filesystem::path& file, const Pcm& pcm, float quality, std::string& error) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, pcm.channels, pcm.rate, quality) != 0) {
    error = "the encoder refuses this format";
    return false;
  }
  vorbis_comment_add_tag(&e.comment, "ENCODER", "quilvane oggencode");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, kStreamSerial);
  e.dspReady = true;

  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &commentHeader);
  ogg_stream_packetin(&e.stream, &codeHeader);
  ogg_page page;
  // The audio starts on a page of its own, as decoders expect.
  while (ogg_stream_flush(&e.stream, &page) != 0) WritePage(out, page);

  const size_t frames = pcm.frames();
  for (size_t first = 0; first < frames; first += kFramesPerWrite) {
    const size_t count = std::min(kFramesPerWrite, frames - first);
    float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
    for (size_t i = 0; i < count; ++i)
      for (int c = 0; c < pcm.channels; ++c)
        buffer[c][i] = pcm.samples[(first + i) * static_cast<size_t>(pcm.channels) + static_cast<size_t>(c)] / 32768.f;
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
    Drain(e, out);
  }
  // The end of input: the last packet's granule position becomes the exact frame count.
  vorbis_analysis_wrote(&e.dsp, 0);
  Drain(e, out);
  while (ogg_stream_flush(&e.stream, &page) != 0) WritePage(out, page);
  out.close();
  if (!out) {
    error = "cannot write it";
    return false;
  }
  return true;
}

}  // namespace oggencode
