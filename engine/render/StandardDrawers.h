#pragma once

namespace engine {

class DrawPass;

// Registers the drawers of the engine's own node types (internal to engine/render).
void registerStandardDrawers(DrawPass& pass);

} // namespace engine
