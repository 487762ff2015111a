#include "Support/WithheldLibrary.h"

namespace quorvel {

WithheldLibrary::WithheldLibrary(OnDemandLibrary& library) : library_(library) {
    // Opened first, so that a first use while it is withheld does not open it after all.
    library_.open();
    wasOpen_ = library_.isOpen();
    openError_ = library_.openError_;
    library_.open_.store(false);
    library_.openError_ = "withheld";
}

WithheldLibrary::~WithheldLibrary() {
    library_.openError_ = openError_;
    library_.open_.store(wasOpen_);
}

}  // namespace quorvel
