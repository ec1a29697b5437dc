// Compiles a layer's precompiled header once for all the test programs of that layer.
