// Start-up of the UI library together with its controls.
#pragma once

// Starts the library and gives its hosts their caption's icon, title and buttons, and its edit boxes their menu.
// Make one before any host, control or picture. Making another does no harm, and nothing is undone when it goes.
class Qv_Controls {
public:
    Qv_Controls();
};
