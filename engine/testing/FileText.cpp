/*
 * Copies the file's stream buffer in binary mode, so line ends and zero bytes arrive unchanged.
 */
#include "engine/testing/FileText.h"

#include <fstream>
#include <sstream>

namespace engine::testing {

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine::testing
