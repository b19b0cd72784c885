#include <cerrno>
#include <cstring>

#include "velmora/host/core/fault.h"
#include "velmora/host/render/backend/png_file.h"

#include <stb_image_write.h>

namespace Velmora {

void WritePngFile(const FrameView& frame, const std::string& path) {
  errno = 0;
  if (!stbi_write_png(path.c_str(), frame.width, frame.height, 4, frame.rgba, frame.pitch)) {
    throw Fault("cannot write screenshot " + path + ": " +
                (errno ? std::strerror(errno) : "the PNG writer failed"));
  }
}

}  // namespace Velmora
