#pragma once

/// What a floating number tells.
enum class TextType { Damage, CritDamage, Score };
