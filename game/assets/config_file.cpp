// The five-line configuration file.
