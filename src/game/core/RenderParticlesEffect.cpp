/*
 * Creates one texture and hands it to both camera and image as plain pointers, valid only while
 * this component keeps ownership of it.
 */
#include "game/core/RenderParticlesEffect.h"

namespace game {

void RenderParticlesEffect::Awake() {
  if (!particlesCamera) particlesCamera = gameObject().camera();
  ownedTexture_ = std::make_unique<engine::RenderTexture>(
      engine::RenderTexture{imageResolution.width, imageResolution.height, 32});
  renderTexture = ownedTexture_.get();
  if (particlesCamera) particlesCamera->targetTexture = renderTexture;
  if (targetImage) targetImage->texture = renderTexture;
}

}  // namespace game
