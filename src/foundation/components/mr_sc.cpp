/*
 * Registers the component and describes its two text fields for templates.
 */
#include "foundation/components/mr_sc.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::mrSc, "mrSc");

namespace Kestrix {

void mrSc::Describe(Schema& schema) {
    DESCRIBE_FIELDS(mName, mSC_Folder);
}

}  // namespace Kestrix
