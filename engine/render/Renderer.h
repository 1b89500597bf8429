#pragma once

#include "engine/base/Color.h"
#include "engine/image/Image.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

#include <cstddef>
#include <memory>

namespace engine {

class Node;

// Draws frames: one draw pass over the director's running scene, handed to the back end. The
// back end starts as a RecordingBackend (headless); the desktop host puts a SoftwareRasterizer in
// its place. The director's step does not draw; whoever shows frames calls `drawFrame` after it.
// Main thread only.
class Renderer {
public:
    static Renderer& shared();

    // Draws the running scene (nothing but the clear colour when there is none) and returns the
    // number of quads.
    std::size_t drawFrame();
    // Draws the tree under `root` as the frame.
    std::size_t drawTree(Node* root);

    // Takes over the back end; null puts a new RecordingBackend in place.
    void setBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    // The back end as its type, or null when it is of another.
    template <class T> T* backendAs() { return dynamic_cast<T*>(backend_.get()); }

    // The draw list of the last frame (valid until the next frame; pointers in it are only safe to
    // follow while the tree is unchanged).
    const DrawList& lastDrawList() const { return list_; }
    std::size_t framesDrawn() const { return frames_; }

    // Draws the subtree under `node` into `target` (for render textures): world space is taken one
    // unit per pixel with the origin at the picture's lower-left corner, the subtree placed as if
    // its parent were at that origin. `clear` first fills the picture with `clearColor`.
    static void drawInto(Image& target, Node* node, bool clear = false, const Color4& clearColor = Color4(0, 0, 0, 0));

    // Back to the start: a new RecordingBackend, no frame drawn, no kept pictures.
    void resetForTests();

private:
    Renderer();

    std::unique_ptr<RenderBackend> backend_;
    DrawList list_;
    std::size_t frames_ = 0;
};

} // namespace engine
