/*
 * Ties the shared two-button action card to the Pallix line: the base view gets the line's traits,
 * and the line names this view as its card body.
 */
#include "Features/DeviceDetail/Headset/Pallix/Views/HPX_TouchActionsView.h"

#include "Features/DeviceDetail/Headset/Pallix/Common/HPX_ButtonActions.h"
#include "Features/DeviceDetail/Headset/Pallix/Views/HPX_Colors.h"

namespace quorvel {

HPX_TouchActionsView::HPX_TouchActionsView() : TwoButtonActionsView(PallixButtonLine::traits()) {
    registerPallixColors();
}

FeatureCardContentViewClass PallixButtonLine::body() {
    return FeatureCardContentView::bodyClass<HPX_TouchActionsView>();
}

}  // namespace quorvel
