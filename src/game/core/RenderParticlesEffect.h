#pragma once

#include <memory>

#include "game/core/GameComponent.h"

namespace game {

// Renders the particle camera into a texture that an interface image shows,
// so the anvil's sparks can sit between interface layers.
class RenderParticlesEffect : public engine::Component {
  TF_COMPONENT(RenderParticlesEffect)
 public:
  struct Resolution {
    int width = 256;
    int height = 256;
  };
  engine::Camera* particlesCamera = nullptr;
  Resolution imageResolution;
  engine::RawImage* targetImage = nullptr;
  engine::RenderTexture* renderTexture = nullptr;

  void Awake() override;

 private:
  std::unique_ptr<engine::RenderTexture> ownedTexture_;
};

}  // namespace game
