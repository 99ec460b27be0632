#pragma once

#include "engine/scene/template_library.h"

/// Replaces each "${name}" or "${arithmetic}" in the node and below it, and unrolls `Repeat` and `If` elements.
void SubstituteVariables(Node& node, const TemplateLibrary::Variables& variables);
