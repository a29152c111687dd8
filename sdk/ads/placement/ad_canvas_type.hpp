#pragma once

// The billboard providers' kinds.
enum class AdCanvasType { GadsMe = 0, AdVerty = 1, Bidstack = 2 };
