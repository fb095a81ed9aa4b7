#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

// Names a game component: its class name is its type name, so operations are
// registered as "ClassName.Operation".
#define TF_COMPONENT(ClassName)                \
 public:                                       \
  std::string_view TypeName() const override { \
    return #ClassName;                         \
  }
