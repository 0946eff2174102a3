"""The resource packer: the version list and the packs of the updatable mode, made from the baked assets."""
