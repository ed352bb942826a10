// Makes the pixels of several pictures not made yet (art rasterised from its SVG) at once, on a
// few threads: each picture is independent, so a first scene waits about as long as its largest
// picture takes rather than for them all in turn. The page, which has no threads, makes them in turn.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class Texture;

void MakePicturesTogether(std::vector<std::shared_ptr<Texture>> pictures);

}  // namespace engine
