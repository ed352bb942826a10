// Screenshots on request: game code asks for the next rendered frame to be saved under a plain
// file name in the data folder; the application takes the request after rendering and saves it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::ScreenCapture {

// Queues a capture of the next rendered frame to dataDir/fileName. The name must be a plain file
// name (no folder separators, not "." or "..", no control characters) so the file stays in the
// data folder; anything else is refused with a log line and returns false.
bool CaptureScreenshot(std::string_view fileName);

// The oldest queued capture, removed from the queue; for the application after it renders.
std::optional<std::filesystem::path> TakePendingRequest();

// Whether a name is acceptable to CaptureScreenshot.
bool IsPlainFileName(std::string_view fileName);

}  // namespace engine::ScreenCapture
