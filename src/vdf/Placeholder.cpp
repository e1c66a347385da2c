// Replaced as this subsystem arrives.
