"""One module per feature; each has a function build(out)."""
