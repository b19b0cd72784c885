#!/usr/bin/env python3
"""Serves the browser build's folder over HTTP, WebAssembly with its own type so browsers compile
it while it downloads, and nothing cached, so a rebuild shows on the next reload.

    serve.py --directory build/web [--host 0.0.0.0] [--port 8080]
"""
import argparse
import functools
import http.server


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):  # quiet: the browser test starts it many times
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--directory", required=True)
    parser.add_argument("--host", default="0.0.0.0")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.directory)
    with http.server.ThreadingHTTPServer((args.host, args.port), handler) as server:
        print(f"serving {args.directory} on http://{args.host}:{server.server_address[1]}/",
              flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
