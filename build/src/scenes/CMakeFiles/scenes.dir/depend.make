# Empty dependencies file for scenes.
# This may be replaced when dependencies are built.
