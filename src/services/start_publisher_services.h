#pragma once

namespace Brimsel {

/// The start-up hook that connects the framework to the device and makes the services that must hear of everything.
void StartPublisherServices();

}  // namespace Brimsel
