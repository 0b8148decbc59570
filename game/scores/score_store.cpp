// The score tables in the registry.
