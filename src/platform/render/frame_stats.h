#pragma once

namespace windup {

struct FrameStats {
  int triangles = 0;
  int drawCalls = 0;
  int residentAssets = 0;  // meshes, maps and pictures that have a copy on the GPU
};

}  // namespace windup
