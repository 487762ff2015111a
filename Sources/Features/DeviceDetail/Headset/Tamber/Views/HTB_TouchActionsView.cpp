/*
 * Sets up the two-button action view with the Tamber line's traits, registers that line's colours
 * on construction, and names the view as the line's card body.
 */
#include "Features/DeviceDetail/Headset/Tamber/Views/HTB_TouchActionsView.h"

#include "Features/DeviceDetail/Headset/Tamber/Common/HTB_ButtonActions.h"
#include "Features/DeviceDetail/Headset/Tamber/Views/HTB_Colors.h"

namespace quorvel {

HTB_TouchActionsView::HTB_TouchActionsView() : TwoButtonActionsView(TamberButtonLine::traits()) {
    registerTamberColors();
}

FeatureCardContentViewClass TamberButtonLine::body() {
    return FeatureCardContentView::bodyClass<HTB_TouchActionsView>();
}

}  // namespace quorvel
