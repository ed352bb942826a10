// A file's whole content, read back as a test checks what was written: empty when it cannot be read.
#pragma once

#include <filesystem>
#include <string>

namespace engine::testing {

std::string FileText(const std::filesystem::path& file);

}  // namespace engine::testing
