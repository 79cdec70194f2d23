#pragma once

#include "FeatureUI/Calendar/CalendarPageModel.h"

namespace vantle {

// What a grid of the calendar page reads from the page: its model,
// navigation, preferences, clock and the performer that keeps writes
// undoable. Without a page the grid has no model and no navigation (its
// stand-ins for tests stay as they were set).
template<class Inputs> void takePageInputs(Inputs& inputs, CalendarPageModel* page)
{
    if (page) {
        inputs.model = page->model();
        inputs.navigation = &page->navigation();
        inputs.defaults = &page->defaults();
        inputs.clock = page->clock();
        inputs.perform = page->performer();
    } else {
        inputs.model = nullptr;
        inputs.navigation = nullptr;
    }
}

} // namespace vantle
