// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/barchart.h"

#include "modules/loadablemodule.h"

namespace zorbix {

// Gets the picture from a factory looked up by name, whose signature must match Make since nothing
// checks it.
BarChart* makeBarChart(QWidget* parent)
{
    using Make = BarChart*(QWidget*);
    Make* make = modules::entryFunction<Make>(BarChartLibrary, BarChartEntry);
    return make ? make(parent) : nullptr;
}

} // namespace zorbix
