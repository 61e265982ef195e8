#pragma once

#include <QString>

namespace zt::host {

// What decides how Qt Quick draws the window.
struct GraphicsEnvironment {
  // A graphics card's device (a render node /dev/dri/renderD*, or the NVIDIA driver's
  // /dev/nvidiactl) exists: OpenGL can run on it.
  bool renderNodePresent = false;
  // Mesa is told to draw OpenGL in software (LIBGL_ALWAYS_SOFTWARE).
  bool softwareOpenGlRequested = false;
  // The user chose the scene graph's backend (QT_QUICK_BACKEND or QSG_RHI_BACKEND).
  bool backendChosenByUser = false;

  // This machine's.
  static GraphicsEnvironment current();
};

// Qt Quick draws through OpenGL by default. Where OpenGL would itself be drawn by the
// processor (no render node, as on a virtual machine or a virtual X server, or software
// OpenGL asked for), Qt Quick's own software renderer does the same work for far less
// memory and processor time: it repaints only what changed and loads no shader compiler.
// The user's own choice always stands.
bool prefersSoftwareRenderer(const GraphicsEnvironment& environment);

// Sets the scene graph's backend for every window of the process, before the first one.
void chooseSceneRenderer(const GraphicsEnvironment& environment = GraphicsEnvironment::current());

}  // namespace zt::host
